package com.tessaly;

/** The host's way into the game. A host compiles this file as it stands. */
public final class GameMessages {
    private GameMessages() {}

    /**
     * Sends a text to a method of a named object of the game. Any thread may call this, and it returns at once: the
     * game takes its messages in the order of their arrival, in its next frame. A null stands for the empty text.
     */
    public static native void send(String objectName, String method, String text);
}
