#pragma once

#include <functional>

/// Does the work at once on the main thread; from any other thread it joins the main thread's queue.
void performOnMainThread(std::function<void()> work);
