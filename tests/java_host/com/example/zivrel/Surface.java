package com.example.zivrel;

/** An offscreen OpenGL ES 3 surface for the game to draw on; Surface.cpp has the natives. */
final class Surface {
    /** Makes it, and makes its context current on this thread. */
    static native boolean open(int width, int height);

    /** The pixels as 0xAABBGGRR, in rows from the bottom. */
    static native int[] read(int width, int height);

    /** The oldest GL error not yet asked for; 0 for none. */
    static native int error();
}
