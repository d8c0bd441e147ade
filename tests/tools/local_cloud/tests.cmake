if(TARGET tavrin_local_cloud_core)
    tavrin_add_test(NAME tools.local_cloud SOURCES tst_local_cloud.cpp LIBRARIES tavrin_local_cloud_core)
endif()
