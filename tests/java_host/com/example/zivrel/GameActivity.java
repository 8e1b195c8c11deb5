package com.example.zivrel;

/** A host's activity class that prints what the game asks of it. */
public final class GameActivity {
    static native void nativeStart();
    static native boolean nativeLaunch(String dataDir, int width, int height, boolean hasContext);
    static native boolean nativeFrame();
    static native void nativeTouch(int phase, float x, float y);
    static native void nativeBack();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeEnd();

    static native void inAppPurchasePriceCallback(int index, String price);
    static native void inAppPurchaseCallback(int index, int status);
    static native void inAppPurchaseRestoreCallback(int status);
    static native void onPostTwitterCompleted();
    static native void onPostTwitterFailed();

    static boolean wasAskedForPrices;

    static void requestProduct() {
        wasAskedForPrices = true;
        Main.print("requestProduct");
    }

    static void requestPurchasing(int index) {
        if (index == 4) throw new IllegalStateException("the store is broken");
        Main.print("requestPurchasing", index);
    }

    static void requestRestore() {
        Main.print("requestRestore");
    }

    static void launchTwitter(String text, String picture) {
        Main.print("launchTwitter", text, picture);
    }

    static void launchLINE(String url, String text) {
        Main.print("launchLINE", url, text);
    }

    static void launchUrl(String url) {
        Main.print("launchUrl", url);
    }

    static void launchUrlEncording(String url, String text) {
        Main.print("launchUrlEncording", url, text);
    }

    static void GATrackView(String name) {
        Main.print("GATrackView", name);
    }

    static void GATrackEvent(String category, String action, String label, int value) {
        Main.print("GATrackEvent", category, action, label, value);
    }
}
