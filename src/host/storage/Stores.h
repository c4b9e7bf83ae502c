#pragma once

namespace host {

class DataFolder;

/// Offers the game its two stores of texts: its own, and the one that the maker's apps share. Every write goes to the
/// disk at once, and every read sees what another app has written.
void addStoreMethods(const DataFolder& folder);

} // namespace host
