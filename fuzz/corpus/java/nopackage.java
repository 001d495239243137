Applet.java
class Applet	extends java.applet.Applet{}
