package tessark;

/** The Java side of the engine. An Android build packages it with the app. */
public final class Player {
  /** The app's activity, which sets this before it starts the engine. */
  public static volatile Object currentActivity;

  /**
   * At the start of the next frame, calls the named method on the named scene object. Any thread
   * may call this.
   */
  public static native void sendMessage(String objectName, String methodName, String text);

  private static Runnable newTask(long number) {
    return () -> runPostedCall(number);
  }

  private static native void runPostedCall(long number);

  private Player() {}
}
