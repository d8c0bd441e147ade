/*
 * Latches the cancelled flag before announcing it, so the signal fires once.
 */
#include "core/api/api_cancel_token.h"

void ApiCancelToken::cancel()
{
    if (m_cancelled) {
        return;
    }
    m_cancelled = true;
    emit cancelled();
}
