package testing;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.HashSet;
import java.util.Set;
import java.util.StringJoiner;
import java.util.stream.Collectors;

/** What the two plugins have been asked, and what they answer. */
public class Calls {
    private static StringJoiner lines = new StringJoiner("; ");
    private static final Set<String> called = new HashSet<>();
    private static String answer = "answer";
    private static boolean failing = false;

    /** Notes the plugin method that is running, as name(argument, argument). */
    public static synchronized void record(Object... arguments) {
        String method = Arrays.stream(new Throwable().getStackTrace())
                .filter(frame -> !frame.getClassName().equals(Calls.class.getName()))
                .findFirst().get().getMethodName();
        called.add(method + "/" + arguments.length);
        lines.add(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
        if (failing)
            throw new IllegalStateException("broken \u00e9");
    }

    public static boolean flag(Object... arguments) { record(arguments); return true; }
    public static float number(Object... arguments) { record(arguments); return Float.parseFloat(answer); }
    public static String text(Object... arguments) { record(arguments); return answer; }

    public static void answerWith(String text) { answer = text; }
    public static void fail(boolean always) { failing = always; }
    public static String echo(String text) { return text; }
    public static int codePoints(String text) { return text.codePointCount(0, text.length()); }
    public static int threads() { return Thread.getAllStackTraces().size(); }

    /** The calls since this was last asked. */
    public static synchronized String take() {
        String taken = lines.toString();
        lines = new StringJoiner("; ");
        return taken;
    }

    /** The public methods of a plugin that have never run. */
    public static String neverCalled(String plugin) throws ClassNotFoundException {
        StringJoiner names = new StringJoiner(" ");
        for (Method method : Class.forName(plugin).getDeclaredMethods())
            if (Modifier.isPublic(method.getModifiers())
                    && !called.contains(method.getName() + "/" + method.getParameterCount()))
                names.add(method.getName());
        return names.toString();
    }
}
