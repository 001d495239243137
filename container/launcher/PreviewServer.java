package org.korvel.container;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

import org.apache.catalina.LifecycleException;
import org.apache.catalina.startup.Tomcat;

/**
 * One embedded Tomcat whose services each serve one web application root on a port of its
 * own, so that pages of two applications never share an origin in the browser.
 */
final class PreviewServer {
    private final Tomcat tomcat = new Tomcat();
    private final Path work;
    private final String secret;
    private final RequestWatch watch;
    private final Map<Path, WebApplication> applications = new HashMap<>();
    private int made;

    PreviewServer(Path work, String secret, long requestSeconds) throws Exception {
        this.work = work;
        this.secret = secret;
        this.watch = new RequestWatch(requestSeconds);
        Files.createDirectories(work);
        tomcat.setBaseDir(work.toString());
        tomcat.setSilent(false);
        tomcat.start();
        watch.start(work);
    }

    /** The port serving root, its classes reloaded when they changed since the last call. */
    int serve(Path root) throws Exception {
        Path real = root.toRealPath();
        WebApplication application = applications.get(real);
        if (application == null) {
            application = new WebApplication(tomcat, work, "app" + (++made), real,
                                             new PreviewGuardValve(secret, watch));
            try {
                application.start();
            } catch (LifecycleException | RuntimeException error) {
                application.remove();
                throw error;
            }
            applications.put(real, application);
        } else {
            application.reloadWhenChanged();
        }
        return application.port();
    }
}
