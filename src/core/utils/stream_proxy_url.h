#pragma once

#include <QString>

struct WebStreamOptions {
    bool preferHls = false; // rewrite the address to an HLS playlist; wins over forceMp4
    bool forceMp4 = false; // rewrite the address to an MP4 file
    bool autoHls = false; // let the proxy decide whether to serve HLS
};

// Rewrites a plain-http stream address into an address of the cloud's stream
// proxy under `apiBaseUrl`, which fetches the stream and serves it over https;
// the access token rides in the query. Any other scheme comes back unchanged.
QString webStreamUrl(
    const QString& streamUrl, const QString& accessToken, const QString& apiBaseUrl, WebStreamOptions options = {});
