package com.quenrix;

import static testing.Calls.*;

/** Declares what the game expects of the utility plugin, so that a wrong name or signature fails. */
public class UAction {
    public static boolean isWhite() { record(); return false; }
    public static void hideSplash() { record(); }
    public static void event(String a, String b) { record(a, b); }
    public static void copy(String a) { record(a); }
    public static void paste() { record(); }
    public static void share(String a, String b) { record(a, b); }
    public static void launch(String a) { record(a); }
    public static void markApp() { record(); }
    public static void email(String a, String b, String c) { record(a, b, c); }
    public static void open(String a) { record(a); }
    public static String getDevice() { return text(); }
    public static String loadData() { return text(); }
    public static String exit() { return text(); }
    public static String toast(String a) { return text(a); }
    public static void vibrator(int a, int b) { record(a, b); }
    public static void onLtv(String a) { record(a); }
    public static void onAdRevenue(double a) { record(a); }
    public static String fbst() { return text(); }
}
