package org.korvel.container;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;

import javax.servlet.ServletException;
import javax.servlet.http.HttpServletResponse;

import org.apache.catalina.connector.Request;
import org.apache.catalina.connector.Response;
import org.apache.catalina.valves.ValveBase;

/**
 * The first step of every request: only the editor's preview knows the secret header, so
 * another local user's request is refused; names starting with "." (.git, .env) are never
 * served; and every request is watched for pages that never end.
 */
final class PreviewGuardValve extends ValveBase {
    static final String HEADER = "X-Korvel-Preview";

    private final byte[] secret;
    private final RequestWatch watch;

    PreviewGuardValve(String secret, RequestWatch watch) {
        super(true);
        this.secret = secret.getBytes(StandardCharsets.UTF_8);
        this.watch = watch;
    }

    @Override
    public void invoke(Request request, Response response) throws IOException, ServletException {
        String given = request.getHeader(HEADER);
        if (given == null || !MessageDigest.isEqual(given.getBytes(StandardCharsets.UTF_8), secret)) {
            refuse(response, HttpServletResponse.SC_FORBIDDEN, "403 Forbidden");
            return;
        }
        String path = request.getDecodedRequestURI();
        if (path == null || path.contains("/.")) {
            refuse(response, HttpServletResponse.SC_NOT_FOUND, "404 Not Found");
            return;
        }
        watch.enter(path);
        try {
            getNext().invoke(request, response);
        } finally {
            watch.leave();
        }
    }

    private static void refuse(Response response, int status, String text) throws IOException {
        response.setStatus(status);
        response.setContentType("text/html");
        response.setCharacterEncoding("UTF-8");
        response.getWriter().print("<!DOCTYPE html><html><head><title>" + text + "</title></head><body>" + text
                                   + "</body></html>");
    }
}
