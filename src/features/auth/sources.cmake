tavrin_sources(
    domain/auth_state_kind.h
    domain/auth_state.h
    domain/auth_state.cpp
)
