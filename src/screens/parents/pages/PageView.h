#pragma once

#include "engine/web/WebView.h"

/// A web view in the game's faces, black until it has a page, that has begun to load the address.
engine::RefPtr<engine::WebView> createPageView(const std::string& address, engine::Size size);

/// A full-screen page takes this share of the window's height, and leaves the band above it to its title.
constexpr float PageShareOfHeight = 0.9f;
