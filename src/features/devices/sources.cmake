tavrin_sources(devices_logging.h devices_logging.cpp)
tavrin_sources(
    data/device_platform.h data/device_platform.cpp
    data/device.h data/device.cpp
    data/device_reply_format_error.h
    data/device_request_error.h
    data/device_lock_exception.h data/device_lock_exception.cpp
    data/device_repository.h data/device_repository.cpp
)
tavrin_sources(
    presentation/cubit/device_state.h presentation/cubit/device_state.cpp
    presentation/cubit/device_cubit.h presentation/cubit/device_cubit.cpp
)
