package androidx.core.app;

import android.app.Activity;
import test.Calls;

public class ActivityCompat {
  public static boolean shouldShowRequestPermissionRationale(Activity activity, String permission) {
    Calls.note(permission);
    return permission.endsWith("READ_PHONE_STATE");
  }
}
