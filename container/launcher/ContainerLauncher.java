package org.korvel.container;

import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Base64;
import java.util.Optional;

/**
 * Runs the preview's servlet container for one editor, talking to it through standard input
 * and output, one line each way per command:
 *
 * <pre>
 * editor: SECRET               (first line: the value every request must carry)
 * us:     ready                (the container runs)
 * editor: serve BASE64(ROOT)   (a web application root, UTF-8)
 * us:     port N               (it answers at http://127.0.0.1:N/) or: error TEXT
 * </pre>
 *
 * The arguments are the work folder for compiled pages and the longest time in seconds a
 * request may run. End of file on standard input, or the editor's end, stops the container at
 * once. Everything the container and the pages print goes to standard error, the editor's log.
 */
public final class ContainerLauncher {
    private ContainerLauncher() {}

    public static void main(String[] arguments) throws IOException {
        BufferedReader commands = new BufferedReader(
                new InputStreamReader(new FileInputStream(FileDescriptor.in), StandardCharsets.UTF_8));
        PrintStream answers = new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);
        // A page that prints or reads must not reach the editor's channel.
        System.setOut(System.err);
        System.setIn(new ByteArrayInputStream(new byte[0]));

        if (arguments.length != 2) {
            System.err.println("usage: ContainerLauncher WORK_FOLDER REQUEST_SECONDS");
            Runtime.getRuntime().halt(2);
        }
        Path work = Paths.get(arguments[0]);
        long requestSeconds = Long.parseLong(arguments[1]);
        String secret = commands.readLine();
        if (secret == null || secret.isEmpty())
            stop(work, 2);
        watchEditor(work);

        PreviewServer server;
        try {
            server = new PreviewServer(work, secret, requestSeconds);
        } catch (Exception error) {
            error.printStackTrace();
            answers.println("error " + oneLine(error));
            stop(work, 1);
            return;
        }
        answers.println("ready");
        for (String line; (line = commands.readLine()) != null;) {
            if (line.startsWith("serve ")) {
                try {
                    Path root = Paths.get(new String(Base64.getDecoder().decode(line.substring(6)), StandardCharsets.UTF_8));
                    answers.println("port " + server.serve(root));
                } catch (Exception error) {
                    error.printStackTrace();
                    answers.println("error " + oneLine(error));
                }
            } else {
                answers.println("error unknown command");
            }
        }
        stop(work, 0);
    }

    // Halts without stopping the container in order: a page stuck in a loop must not hold
    // the editor's exit, and nothing of a preview is worth saving.
    static void stop(Path work, int status) {
        WorkFolder.delete(work);
        Runtime.getRuntime().halt(status);
    }

    // Standard input reaches end of file when the editor ends; the parent's end is watched as
    // well, in case another process holds the pipe open.
    private static void watchEditor(Path work) {
        Optional<ProcessHandle> editor = ProcessHandle.current().parent();
        Thread watch = new Thread(() -> {
            while (editor.map(ProcessHandle::isAlive).orElse(false)) {
                try {
                    Thread.sleep(500);
                } catch (InterruptedException stop) {
                    return;
                }
            }
            stop(work, 0);
        }, "editor-watch");
        watch.setDaemon(true);
        watch.start();
    }

    private static String oneLine(Throwable error) {
        Throwable cause = error;
        while (cause.getCause() != null)
            cause = cause.getCause();
        String message = cause.getMessage() != null ? cause.getMessage() : cause.getClass().getName();
        return message.replaceAll("[\\r\\n]+", " ");
    }
}
