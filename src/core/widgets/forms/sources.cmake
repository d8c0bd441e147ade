tavrin_sources(
    form_field.h form_field.cpp
)
