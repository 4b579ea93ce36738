package org.standin;

import com.google.inject.Injector;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * Creates one service object per class on first request, with its public
 * no-argument constructor. A class can be made to answer null, as when the app
 * lacks that service.
 */
public final class StandInInjector implements Injector {
    private final Map<Class<?>, Object> instances = new HashMap<>();
    private final Set<String> answeringNull = new HashSet<>();

    @Override
    public synchronized <T> T getInstance(Class<T> type) {
        Recorder.record("Injector", "getInstance", type.getName());
        if (answeringNull.contains(type.getName())) {
            return null;
        }
        Object instance = instances.get(type);
        if (instance == null) {
            try {
                instance = type.getDeclaredConstructor().newInstance();
            } catch (ReflectiveOperationException e) {
                throw new IllegalStateException("no service object for " + type.getName(), e);
            }
            instances.put(type, instance);
        }
        return type.cast(instance);
    }

    /** className in Java form ("a.b.C") or JNI form ("a/b/C"). */
    public synchronized void setAnswersNull(String className, boolean answerNull) {
        String name = className.replace('/', '.');
        if (answerNull) {
            answeringNull.add(name);
        } else {
            answeringNull.remove(name);
        }
    }

    /** Forgets every service object (their fields start afresh) and every null answer. */
    public synchronized void reset() {
        instances.clear();
        answeringNull.clear();
    }
}
