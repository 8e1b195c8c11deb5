// The Java host's screen: an OpenGL ES 3 surface that is made as a phone makes it, with EGL and apart from the game.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <jni.h>

// Makes the new context current on the calling thread, so `read` and `error` have to be called on
// that same thread. Gives false when a step fails.
extern "C" JNIEXPORT jboolean Java_com_example_zivrel_Surface_open(JNIEnv*, jclass, jint width, jint height) {
    const EGLint wanted[]{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_ALPHA_SIZE, 8,
                          EGL_NONE};
    const EGLint size[]{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    // The surfaceless platform needs no window system, which is why the drawing goes to an
    // off-screen pbuffer.
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &found))
        return false;
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return surface && context && eglMakeCurrent(display, surface, surface, context);
}

extern "C" JNIEXPORT jintArray Java_com_example_zivrel_Surface_read(JNIEnv* env, jclass, jint width, jint height) {
    const jintArray pixels = env->NewIntArray(width * height);
    jint* elements = env->GetIntArrayElements(pixels, nullptr);
    // One pixel of four bytes fills one `jint`, so width times height elements are enough. OpenGL
    // delivers the bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, elements);
    // Mode 0 copies the elements back into the Java array, if they were a copy, and frees them.
    env->ReleaseIntArrayElements(pixels, elements, 0);
    return pixels;
}

// Reading an error also clears it, so a second call does not repeat the same one.
extern "C" JNIEXPORT jint Java_com_example_zivrel_Surface_error(JNIEnv*, jclass) {
    return static_cast<jint>(glGetError());
}
