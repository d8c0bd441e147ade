#pragma once

#include <QString>

// The address a TV shows as a QR code while it waits for a phone to approve its
// pairing code: https, the API host, "/pair/" and the code's digits only.
// `apiBaseUrl` defaults to the build's API base.
QString tvApproveQrUrl(const QString& code);
QString tvApproveQrUrl(const QString& code, const QString& apiBaseUrl);
