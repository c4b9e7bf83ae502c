#pragma once

#include "engine/io/SharedLibrary.h"

#include <curl/curl.h>

namespace engine {

struct Libcurl : SharedLibrary {
    Libcurl() : SharedLibrary("libcurl.so.4") {}

    LIBRARY_FUNCTION(curl, easy_cleanup);
    LIBRARY_FUNCTION(curl, easy_getinfo);
    LIBRARY_FUNCTION(curl, easy_init);
    LIBRARY_FUNCTION(curl, easy_setopt);
    LIBRARY_FUNCTION(curl, easy_strerror);
    LIBRARY_FUNCTION(curl, easy_unescape);
    LIBRARY_FUNCTION(curl, free);
    LIBRARY_FUNCTION(curl, global_init);
    LIBRARY_FUNCTION(curl, multi_add_handle);
    LIBRARY_FUNCTION(curl, multi_cleanup);
    LIBRARY_FUNCTION(curl, multi_info_read);
    LIBRARY_FUNCTION(curl, multi_init);
    LIBRARY_FUNCTION(curl, multi_perform);
    LIBRARY_FUNCTION(curl, multi_poll);
    LIBRARY_FUNCTION(curl, multi_remove_handle);
    LIBRARY_FUNCTION(curl, multi_setopt);
    LIBRARY_FUNCTION(curl, multi_wakeup);
    LIBRARY_FUNCTION(curl, slist_append);
    LIBRARY_FUNCTION(curl, slist_free_all);
    LIBRARY_FUNCTION(curl, url);
    LIBRARY_FUNCTION(curl, url_cleanup);
    LIBRARY_FUNCTION(curl, url_get);
    LIBRARY_FUNCTION(curl, url_set);
};

/// The first call loads the library. Any thread.
inline const Libcurl& curl() {
    static const Libcurl library;
    return library;
}

} // namespace engine
