package org.korvel.container;

import java.nio.file.Path;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.TimeUnit;

/**
 * Requests that are running, and the end of the container when one runs for too long: a page
 * caught in an endless loop (often half typed) would keep a thread busy for good, and enough
 * of them would leave the preview without an answer. The editor starts a new container at
 * its next preview.
 */
final class RequestWatch {
    private final long limitSeconds;

    private static final class Running {
        final String path;
        final long started = System.nanoTime();

        Running(String path) {
            this.path = path;
        }
    }

    private final Map<Thread, Running> running = new ConcurrentHashMap<>();

    RequestWatch(long limitSeconds) {
        this.limitSeconds = limitSeconds;
    }

    void enter(String path) {
        running.put(Thread.currentThread(), new Running(path));
    }

    void leave() {
        running.remove(Thread.currentThread());
    }

    void start(Path work) {
        Thread check = new Thread(() -> {
            while (true) {
                try {
                    Thread.sleep(1000);
                } catch (InterruptedException stop) {
                    return;
                }
                long now = System.nanoTime();
                for (Running request : running.values()) {
                    if (now - request.started > TimeUnit.SECONDS.toNanos(limitSeconds)) {
                        System.err.println("A request for " + request.path + " ran for more than " + limitSeconds
                                           + " s; the container stops, and the next preview starts it afresh.");
                        ContainerLauncher.stop(work, 3);
                    }
                }
            }
        }, "request-watch");
        check.setDaemon(true);
        check.start();
    }
}
