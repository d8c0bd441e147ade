tavrin_sources(
    presentation/home_experience_cubit.h presentation/home_experience_cubit.cpp
)
