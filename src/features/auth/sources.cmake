tavrin_sources(
    domain/auth_state_kind.h
)
