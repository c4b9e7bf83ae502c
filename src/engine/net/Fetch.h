#pragma once

#include "engine/net/HttpRequest.h"

namespace engine {

/// HttpClient::send() for a GET request whose address may also be a file's, which needs no network and no thread.
/// A folder answers with its "index.html". Whoever passes on an address from outside must check first that it may
/// name a file.
void fetch(HttpRequest request);

} // namespace engine
