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
tavrin_sources(
    presentation/device_texts.h presentation/device_texts.cpp
    presentation/device_card.h presentation/device_card.cpp
    presentation/device_cards_model.h presentation/device_cards_model.cpp
    presentation/device_prompt.h
    presentation/device_management_controller.h presentation/device_management_controller.cpp
)
tavrin_qml(
    presentation/DeviceManagementScreen.qml
    presentation/DeviceSection.qml
    presentation/DeviceCard.qml
    presentation/DeviceBadge.qml
    presentation/DeviceOptionsDialog.qml
    presentation/DeviceRenameDialog.qml
    presentation/DeviceMessageDialog.qml
)
