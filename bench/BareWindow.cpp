// The yardstick of the start-up benchmark: a bare GTK 2 program showing one
// window of the game's size with one label, nothing else.
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Bare window");
    gtk_window_set_default_size(GTK_WINDOW(window), 999, 442);
    gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Compléter des suites numériques."));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
