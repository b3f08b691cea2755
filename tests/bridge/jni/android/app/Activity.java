package android.app;

import android.content.ContentResolver;
import test.Calls;

/** As much of an activity as the host calls, with a UI thread of its own. */
public class Activity {
  public static final Activity second = new Activity("second");
  public static final Object notAnActivity = "text";
  public static final Object nothing = null;

  private final String name;

  public Activity(String name) {
    this.name = name;
  }

  public void runOnUiThread(Runnable task) {
    Calls.uiThread.execute(task);
  }

  public ContentResolver getContentResolver() {
    return new ContentResolver();
  }

  public boolean HaveGooglePlayServices() {
    return true;
  }

  public void Show() {
    Calls.note(name + ".Show");
  }

  public void Show(String text) {
    Calls.note(name + ".Show", text, text.length());
  }
}
