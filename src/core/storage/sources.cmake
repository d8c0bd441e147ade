tavrin_sources(
    secure_key_value_store.h
)
