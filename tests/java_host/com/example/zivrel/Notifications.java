package com.example.zivrel;

/** A host's notification class that prints what the game asks of it. */
public final class Notifications {
    static void setLocalNotification(String message, int seconds, int tag) {
        Main.print("setLocalNotification", message, seconds, tag);
    }

    static void cancelLocalNotification(int tag) {
        Main.print("cancelLocalNotification", tag);
    }
}
