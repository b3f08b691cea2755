package test;

import android.app.Activity;
import java.util.Arrays;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import tessark.Player;

/** Records what the host calls, and is its notification plugin. */
public class Calls {
  public static final ExecutorService uiThread =
      Executors.newSingleThreadExecutor(
          task -> {
            Thread thread = new Thread(task, "ui");
            thread.setDaemon(true);
            return thread;
          });

  private static final StringBuffer notes = new StringBuffer();

  public static void note(String name, Object... arguments) {
    notes.append(Thread.currentThread().getName() + " " + name + Arrays.toString(arguments) + "\n");
  }

  /** Waits for the UI thread first. */
  public static String take() throws Exception {
    uiThread.submit(() -> {}).get();
    String taken = notes.toString();
    notes.setLength(0);
    return taken;
  }

  public static void start() {
    Player.currentActivity = new Activity("current");
  }

  public static void Fail(String text) {
    throw new IllegalStateException(text);
  }

  public static void Push(String text) {
    uiThread.execute(() -> Player.sendMessage("SDK", "OnOpenNotification", text));
  }

  public static void SetNotification(
      int id, long delay, String title, String message, String ticker, int sound, int vibrate,
      int lights, String bigIcon, String smallIcon, int color, int mode, String activity) {
    note("Set", id, delay, title, message, ticker, sound, vibrate, lights, bigIcon, smallIcon,
        color, mode, activity);
  }

  public static void SetRepeatingNotification(
      int id, long delay, String title, String message, String ticker, long timeout, int sound,
      int vibrate, int lights, String bigIcon, String smallIcon, int color, String activity) {
    note("Repeat", id, delay, title, message, ticker, timeout, sound, vibrate, lights, bigIcon,
        smallIcon, color, activity);
  }

  public static void CancelNotification(int id) {
    note("Cancel", id);
  }
}
