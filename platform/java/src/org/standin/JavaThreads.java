package org.standin;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * Calls a static method (typically a native export of the game library) the
 * way the app's own threads do. Arguments arrive as text and are converted to
 * the parameter types of the one static method with that name and arity.
 */
public final class JavaThreads {
    private JavaThreads() {}

    public static String callStatic(String className, String methodName, String[] args, boolean newThread)
            throws Throwable {
        Class<?> type = Class.forName(className.replace('/', '.'));
        Method method = find(type, methodName, args.length);
        Object[] values = new Object[args.length];
        Class<?>[] parameters = method.getParameterTypes();
        for (int i = 0; i < args.length; i++) {
            values[i] = convert(args[i], parameters[i]);
        }
        if (!newThread) {
            return invoke(method, values);
        }
        final String[] result = new String[1];
        final Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                result[0] = invoke(method, values);
            } catch (Throwable t) {
                failure[0] = t;
            }
        }, "java-caller");
        thread.start();
        thread.join();
        if (failure[0] != null) {
            throw failure[0];
        }
        return result[0];
    }

    private static Method find(Class<?> type, String name, int arity) throws NoSuchMethodException {
        for (Method m : type.getDeclaredMethods()) {
            if (m.getName().equals(name) && m.getParameterCount() == arity && Modifier.isStatic(m.getModifiers())) {
                m.setAccessible(true);
                return m;
            }
        }
        throw new NoSuchMethodException(type.getName() + "." + name + " with " + arity + " arguments");
    }

    private static String invoke(Method method, Object[] values) throws Throwable {
        try {
            Object value = method.invoke(null, values);
            return method.getReturnType() == void.class ? "" : String.valueOf(value);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    private static Object convert(String text, Class<?> type) {
        if (type == String.class) {
            return text;
        }
        if (type == int.class) {
            return Integer.parseInt(text);
        }
        if (type == long.class) {
            return Long.parseLong(text);
        }
        if (type == float.class) {
            return Float.parseFloat(text);
        }
        if (type == double.class) {
            return Double.parseDouble(text);
        }
        if (type == boolean.class) {
            return Boolean.parseBoolean(text);
        }
        if (type == short.class) {
            return Short.parseShort(text);
        }
        if (type == byte.class) {
            return Byte.parseByte(text);
        }
        throw new IllegalArgumentException("cannot pass text as " + type.getName());
    }
}
