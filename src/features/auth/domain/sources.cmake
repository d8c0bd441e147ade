tavrin_sources(
    auth_form_rules.h
    auth_form_rules.cpp
)
