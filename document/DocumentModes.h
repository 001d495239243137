#pragma once

// A document's environment, with the values its users store and compare.
enum class DocumentEnvironment { Text = 0, Java = 1, Web = 2 };

// Where a Web document shows its preview pane.
enum class PreviewLayout { None = 0, Horizontal = 1, Vertical = 2 };

// What the main window's toolbar is set for: no document open, or the active document's
// environment.
enum class ToolbarState { NoDocument = -1, Text = 0, Java = 1, Web = 2 };

inline ToolbarState ToolbarStateOf(DocumentEnvironment environment)
{
    return static_cast<ToolbarState>(environment);
}
