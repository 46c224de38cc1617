# SPDX-License-Identifier: MIT
"""What the Python drivers of the real program share: the frame they run in
and its report style, waiting with a deadline, a private X display and the
buses assistive tools use beside it, the window's layout, the printed
attitude table, readers for picture files and screenshots, and the web page
in a browser."""
