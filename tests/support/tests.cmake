tavrin_add_test(NAME support.fake_cloud SOURCES tst_fake_cloud.cpp)
