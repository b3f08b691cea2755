package android.provider;

import android.content.ContentResolver;

public class Settings {
  public static class Secure {
    public static String getString(ContentResolver resolver, String name) {
      return resolver == null ? null : name + "-😀";
    }
  }
}
