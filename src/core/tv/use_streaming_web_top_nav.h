#pragma once

// The wide layout, with the top navigation bar: not the TV layout, and a window at
// least 600 logical pixels wide. QML reads it as `TavrinLayoutMetrics.useStreamingWebTopNav`.
inline bool useStreamingWebTopNav(bool isTv, double windowWidth)
{
    return !isTv && windowWidth >= 600;
}
