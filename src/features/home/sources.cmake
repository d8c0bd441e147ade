tavrin_sources(
    domain/continue_watching_card.h
    domain/continue_watching_cards.h domain/continue_watching_cards.cpp
    domain/history_bundle.h domain/history_bundle.cpp
    domain/continue_watching_rows.h domain/continue_watching_rows.cpp
    presentation/home_experience_cubit.h presentation/home_experience_cubit.cpp
    presentation/cubits/home_state.h presentation/cubits/home_state.cpp
    presentation/cubits/home_cubit.h presentation/cubits/home_cubit.cpp
    presentation/optional_variant.h
    presentation/home_title.h
    presentation/home_title_model.h presentation/home_title_model.cpp
    presentation/continue_watching_model.h presentation/continue_watching_model.cpp
    presentation/watch_progress_actions.h presentation/watch_progress_actions.cpp
    presentation/home_screen_controller.h presentation/home_screen_controller.cpp
    presentation/history_screen_controller.h presentation/history_screen_controller.cpp
)
tavrin_qml(
    presentation/HomeScreen.qml
    presentation/ContinueWatchingCard.qml
    presentation/HistoryScreen.qml
    presentation/HomeTopBar.qml
    presentation/HomeListRow.qml
    presentation/HomeWorkspace.qml
    presentation/HomeWorkspaceSection.qml
)
