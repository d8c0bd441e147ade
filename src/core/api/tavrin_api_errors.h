#pragma once

class ApiError;

// Whether the cloud refused a title to a kids profile: a 403 whose JSON body's error
// code (errorCode, else code) is "KIDS_CONTENT_BLOCKED".
bool isKidsContentBlocked(const ApiError& error);
