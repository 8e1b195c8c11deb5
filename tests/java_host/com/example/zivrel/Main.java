package com.example.zivrel;

import java.io.PrintStream;
import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.stream.Collectors;

/** Usage: Main LIBRARY DATA_DIR SCENARIO. Loads the game, runs it until it has loaded and plays one scenario. */
public final class Main {
    private static final PrintStream OUT = new PrintStream(System.out, true, StandardCharsets.UTF_8);
    private static final int WIDTH = 1080;
    private static final int HEIGHT = 1920;
    private static final int MAX_FRAMES = 1000;
    private static final int RGB = 0xFFFFFF;
    private static final int COLORS_OF_A_PICTURE = 1000;
    private static WeakReference<String> watched;

    /** Only in the probing library: runs a piece of Probe.cpp. */
    private static native void probe(String name);

    static void print(Object... fields) {
        OUT.println(Arrays.stream(fields).map(String::valueOf).collect(Collectors.joining("|")));
    }

    static void report(String line) {
        print(line);
    }

    static void watch(String text) {
        watched = new WeakReference<>(text);
    }

    static void reportWatched() {
        System.gc();
        print(watched.get() == null ? "released" : "leaked");
    }

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        // Answers that come before there is a game are ignored.
        GameActivity.inAppPurchaseCallback(0, 0);
        GameActivity.onPostTwitterCompleted();

        final boolean draws = arguments[2].equals("draw");
        GameActivity.nativeStart();
        if (draws) {
            print("without a context", GameActivity.nativeLaunch(arguments[1], WIDTH, HEIGHT, true));
            System.load(Path.of(arguments[0]).resolveSibling("libzivrel_surface.so").toString());
            if (!Surface.open(WIDTH, HEIGHT)) System.exit(1);
            GameActivity.nativeStart();
        }
        if (!GameActivity.nativeLaunch(arguments[1], WIDTH, HEIGHT, draws)) System.exit(1);
        while (!GameActivity.wasAskedForPrices) {
            GameActivity.nativeFrame();
            Thread.sleep(5);
        }
        play(arguments[2]);
        GameActivity.nativeEnd();
    }

    /** The title is a picture of many colours that reaches the screen's corners. */
    private static boolean showsTitle() {
        final int[] pixels = Surface.read(WIDTH, HEIGHT);
        final boolean fillsScreen = (pixels[0] & RGB) != 0 && (pixels[pixels.length - 1] & RGB) != 0;
        return fillsScreen && Arrays.stream(pixels).distinct().count() > COLORS_OF_A_PICTURE;
    }

    private static void drawUntilTitle() throws InterruptedException {
        for (int frame = 0; frame < MAX_FRAMES && !showsTitle(); frame++) {
            GameActivity.nativeFrame();
            Thread.sleep(15);
        }
        print("title", showsTitle());
        print("GL error", Surface.error());
    }

    private static void play(String scenario) throws InterruptedException {
        switch (scenario) {
            case "buy":
                GameActivity.inAppPurchaseCallback(2, 0);
                // As a killed process: what is on disk now was saved by the purchase itself.
                Runtime.getRuntime().halt(0);
                break;
            case "answers":
                probe("listen");
                for (int pack = 0; pack < 5; pack++) GameActivity.inAppPurchasePriceCallback(pack, "￥120円𠮷");
                GameActivity.inAppPurchasePriceCallback(0, null);
                GameActivity.inAppPurchaseCallback(1, 3);
                GameActivity.inAppPurchaseCallback(2, 0);
                GameActivity.inAppPurchaseRestoreCallback(-3);
                GameActivity.onPostTwitterCompleted();
                GameActivity.onPostTwitterFailed();
                break;
            case "draw":
                drawUntilTitle();
                break;
            case "touch":
                probe("listen");
                GameActivity.nativeTouch(0, 540, 480);
                GameActivity.nativeTouch(1, 540, 480);
                break;
            default:
                probe(scenario);
                GameActivity.nativeFrame();
        }
    }
}
