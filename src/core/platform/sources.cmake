tavrin_sources(platform_services.h platform_services.cpp)
tavrin_sources(
    device_description_provider.h
    host_device_description.h host_device_description.cpp
    host_platform.h
)
