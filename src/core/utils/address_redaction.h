#pragma once

#include <QString>

// `text` with every credential an address may carry replaced by "***", so stream and
// playlist addresses can be written to the log or into an error text: the values of
// token, access_token, refresh_token, username and password parameters, the user
// information before the host, and the user name and password that Xtream panels put
// into the path (`/live/USER/PASS/ID.ts`, likewise `/movie/` and `/series/`). Also
// where such an address sits percent-encoded inside another (the stream proxy carries one).
QString redactAddressCredentials(const QString& text);
