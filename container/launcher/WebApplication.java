package org.korvel.container;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.stream.Stream;

import org.apache.catalina.Context;
import org.apache.catalina.Lifecycle;
import org.apache.catalina.LifecycleException;
import org.apache.catalina.Wrapper;
import org.apache.catalina.connector.Connector;
import org.apache.catalina.core.StandardContext;
import org.apache.catalina.core.StandardEngine;
import org.apache.catalina.core.StandardHost;
import org.apache.catalina.core.StandardService;
import org.apache.catalina.startup.ContextConfig;
import org.apache.catalina.startup.Tomcat;
import org.apache.catalina.webresources.StandardRoot;
import org.apache.tomcat.util.scan.StandardJarScanner;

/**
 * One web application root served as the root context of a service of its own: a connector
 * on 127.0.0.1 at a free port, an engine guarded by the preview's valve, one host. Its
 * WEB-INF/classes and WEB-INF/lib are the application's class path, as in any deployment.
 */
final class WebApplication {
    private final Tomcat tomcat;
    private final Path root;
    private final StandardService service = new StandardService();
    private final Connector connector = new Connector("HTTP/1.1");
    private final StandardContext context = new StandardContext();
    private long loadedStamp;

    WebApplication(Tomcat tomcat, Path work, String name, Path root, PreviewGuardValve guard) {
        this.tomcat = tomcat;
        this.root = root;
        connector.setPort(0);
        connector.setProperty("address", "127.0.0.1");
        connector.setProperty("maxThreads", "8");
        connector.setProperty("minSpareThreads", "1");
        connector.setXpoweredBy(false);

        StandardEngine engine = new StandardEngine();
        engine.setName(name);
        engine.setDefaultHost("localhost");
        engine.getPipeline().addValve(guard);
        StandardHost host = new StandardHost();
        host.setName("localhost");
        host.setAppBase(work.resolve(name).toString());
        engine.addChild(host);
        service.setName(name);
        service.setContainer(engine);
        service.addConnector(connector);

        context.setName("");
        context.setPath("");
        context.setDocBase(root.toString());
        context.setParentClassLoader(WebApplication.class.getClassLoader());
        // The preview rewrites its page between two requests, often within a second: every
        // request reads the files as they are now, and Jasper compares the page's time at
        // every request, not every few seconds.
        StandardRoot resources = new StandardRoot(context);
        resources.setCachingAllowed(false);
        context.setResources(resources);
        // The container's own jars hold no tag libraries or fragments of the application.
        StandardJarScanner scanner = new StandardJarScanner();
        scanner.setScanClassPath(false);
        scanner.setScanManifest(false);
        context.setJarScanner(scanner);
        context.addLifecycleListener(tomcat.getDefaultWebXmlListener());
        context.addLifecycleListener(event -> {
            if (Lifecycle.BEFORE_START_EVENT.equals(event.getType()))
                checkEveryJspRequest(context);
        });
        ContextConfig config = new ContextConfig();
        config.setDefaultWebXml(tomcat.noDefaultWebXmlPath());
        context.addLifecycleListener(config);
        host.addChild(context);
    }

    void start() throws LifecycleException {
        loadedStamp = currentStamp();
        tomcat.getServer().addService(service);
        if (!context.getState().isAvailable())
            throw new LifecycleException("the web application " + root + " did not start (its messages are above)");
    }

    void remove() {
        tomcat.getServer().removeService(service);
    }

    int port() {
        return connector.getLocalPort();
    }

    /** A servlet compiled since the last request answers with its new code. */
    void reloadWhenChanged() throws LifecycleException {
        long stamp = currentStamp();
        if (stamp == loadedStamp && context.getState().isAvailable())
            return;
        loadedStamp = stamp;
        context.reload();
        if (!context.getState().isAvailable())
            throw new LifecycleException("the web application " + root + " did not start again (its messages are above)");
    }

    private static void checkEveryJspRequest(Context context) {
        Wrapper jsp = (Wrapper) context.findChild("jsp");
        if (jsp == null)
            return;
        jsp.addInitParameter("development", "true");
        jsp.addInitParameter("modificationTestInterval", "0");
    }

    // Names, sizes and times of WEB-INF/web.xml and everything under WEB-INF/classes and
    // WEB-INF/lib, folded into one number: a compile or a new jar changes it.
    private long currentStamp() {
        Path webInf = root.resolve("WEB-INF");
        long stamp = stamp(webInf.resolve("web.xml"));
        for (String folder : new String[] {"classes", "lib"}) {
            Path start = webInf.resolve(folder);
            if (!Files.isDirectory(start))
                continue;
            try (Stream<Path> files = Files.walk(start)) {
                stamp = 31 * stamp + files.sorted().mapToLong(WebApplication::stamp).reduce(17, (a, b) -> 31 * a + b);
            } catch (IOException | UncheckedIOException error) {
                stamp = 31 * stamp + error.hashCode();
            }
        }
        return stamp;
    }

    private static long stamp(Path file) {
        try {
            BasicFileAttributes attributes = Files.readAttributes(file, BasicFileAttributes.class);
            return file.hashCode() * 31L + attributes.size() * 7L + attributes.lastModifiedTime().toMillis();
        } catch (IOException missing) {
            return 0;
        }
    }
}
