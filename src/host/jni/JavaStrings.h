#pragma once

#include <jni.h>

#include <string>

// These go through UTF-16: the virtual machine's own 'UTF-8' differs from the real one beyond the basic plane.

namespace zivrel {

/// A new local reference.
jstring toJavaString(JNIEnv& env, const std::string& utf8);

/// Null gives an empty text.
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace zivrel
