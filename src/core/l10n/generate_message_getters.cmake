# Writes one C++ getter per message whose English text holds no {placeholder}, so
# every key stays checked by the compiler while messages.json remains the only list
# of keys. Run at build time: cmake -DINPUT=messages.json -DOUTPUT=<file> -P <this>.

cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")

# Keys that are C++ keywords get a trailing underscore.
set(cxx_keywords delete default new switch register operator template this class union)

set(body "// Generated from messages.json by generate_message_getters.cmake; do not edit.\n")
foreach(index RANGE ${last})
    string(JSON key MEMBER "${json}" ${index})
    string(JSON english GET "${json}" "${key}" en)
    if(english MATCHES "{[A-Za-z]+}")
        continue()
    endif()
    set(name "${key}")
    if(key IN_LIST cxx_keywords)
        set(name "${key}_")
    endif()
    string(APPEND body "QString ${name}() const { return text(QStringLiteral(\"${key}\")); }\n")
endforeach()

# Leave an unchanged file alone so nothing that includes it rebuilds.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL body)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${body}")
