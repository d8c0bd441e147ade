tavrin_sources(platform_services.h platform_services.cpp)
