tavrin_sources(
    api_cancel_token.h api_cancel_token.cpp
    api_client.h api_client.cpp
    api_error.h api_error.cpp
    api_logging.h api_logging.cpp
    api_request.h
    api_response.h api_response.cpp
    api_transport.h api_transport.cpp
    api_url.h api_url.cpp
    cloud_answer.h cloud_answer.cpp
    retry_after.h retry_after.cpp
    tavrin_api_errors.h tavrin_api_errors.cpp
    token_refresh_outcome.h token_refresh_outcome.cpp
)
