package android.graphics;

/**
 * A decoded image: ARGB pixels, row by row from the top. A bitmap may also be
 * made with no pixels at all (its size alone, as a damaged file can declare);
 * getPixels then leaves the array as it is.
 */
public final class Bitmap {
    private final int width;
    private final int height;
    private final int[] pixels;
    private boolean recycled;

    public Bitmap(int width, int height, int[] pixels) {
        if (width < 0 || height < 0 || (pixels.length != 0 && pixels.length != (long) width * height)) {
            throw new IllegalArgumentException("pixels do not match " + width + "x" + height);
        }
        this.width = width;
        this.height = height;
        this.pixels = pixels.clone();
    }

    public int getWidth() {
        return width;
    }

    public int getHeight() {
        return height;
    }

    /** Copies the pixels into out, which holds at least width x height ints. */
    public void getPixels(int[] out) {
        if (recycled) {
            throw new IllegalStateException("the bitmap was recycled");
        }
        System.arraycopy(pixels, 0, out, 0, Math.min(pixels.length, out.length));
    }

    public void recycle() {
        recycled = true;
    }

    public boolean isRecycled() {
        return recycled;
    }
}
