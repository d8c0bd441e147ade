#pragma once

#include <QString>

// `text` with every credential an address may carry replaced by "***", so stream and
// playlist addresses can be written to the log, into an error text or onto the screen:
// the values of token, access_token, refresh_token, username and password parameters,
// the user information before the host, and the user name and password that Xtream
// panels put into the path (`/live/USER/PASS/ID.ts`, likewise `/movie/`, `/series/` and
// `/timeshift/`). The address is read by its separators, so a credential holding "@",
// "&", "'" or "/", plain or percent-encoded, is masked whole; likewise where such an
// address sits percent-encoded inside another (the stream proxy carries one).
QString redactAddressCredentials(const QString& text);
