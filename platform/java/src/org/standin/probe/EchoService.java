package org.standin.probe;

import org.standin.Recorder;
import org.standin.State;

/** A service that answers from the state, for the harness's own round-trip check. */
public class EchoService {
    public String echo(String text) {
        Recorder.record("EchoService", "echo", text);
        return State.get("EchoService.prefix", "") + text;
    }
}
