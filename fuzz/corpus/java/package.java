/home/user/src/com/example/Hello.java
package com.example;
import java.util.*;
public class Hello extends Object {
}
