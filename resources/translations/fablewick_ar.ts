<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AdultGatePopoverViewController</name>
    <message>
        <source>Pass (test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass the check (test mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-up check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits for grown-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-up check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe _##_ with two fingers to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not quite. Type the digits %1, then press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No touch screen? Type the digits %1, then press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthorsViewController</name>
    <message>
        <source>Pick an Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create at least one author to import your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Other Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create another author to move this book to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t move the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book already belongs to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has a folder of this book&apos;s name; nothing was moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book&apos;s files could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Moved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has this book. Importing it again replaces that book and all its pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Imported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookActionsController</name>
    <message>
        <source>Some of it could not be read and was left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building your Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building your PDF Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Sequence (no audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing your Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your movie is missing something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to share it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to share a story with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has successfully been shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, that didn’t work, please try again or contact our support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookExportSource</name>
    <message>
        <source>the page could not be read and is shown empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookPackageSaver</name>
    <message>
        <source>The book could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book package has been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book package could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookPrinter</name>
    <message>
        <source>The PDF book could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book has no pages in the chosen range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of the PDF book could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the book.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrushButton</name>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrushPalette</name>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraAvailability</name>
    <message>
        <source>No camera found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCapturePanel</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be taken. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanvasToolsViewController</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra thick pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra thick brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra thick marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brushes &amp; Erasers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>the list %1 could not be read whole; %2 %3 found on disk (the next command that changes the store mends it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list %1 was missing; %2 %3 found again on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list %1 was damaged; %2 %3 found again, the damaged file is kept as %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyToPasteboardActivity</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to copy is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountDownView</name>
    <message>
        <source>Recording in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds until the recording starts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditsViewController</name>
    <message>
        <source>Font licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportJob</name>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book package could not be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Page %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameWorker</name>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrownUpViewControllerNew</name>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© %1 the Fablewick authors. Fablewick is free software: you may share and change it under the GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the app&apos;s built in sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable the adult gate check feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help support and improve Fablewick by rating it in the App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the onboarding tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Having trouble with the app or have a suggestion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We care deeply about your children’s privacy. See our Privacy Policy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures, fonts and sounds in Fablewick and who made them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSequenceExporter</name>
    <message>
        <source>The picture archive could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportRefusalText</name>
    <message>
        <source>This file cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a Fablewick book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This book is too large to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough room for this book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This book could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may have been moved or deleted. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may be damaged, or it was made by another program. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more than Fablewick can take. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free some space on this computer and try again. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books folder cannot be written to. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailActivity</name>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer (xdg-email is missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail program could not be started (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail program stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail program could not start a mail (xdg-email ended with code %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPageRenderer</name>
    <message>
        <source>the background picture could not be read and is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture could not be read and is left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovieExporter</name>
    <message>
        <source>the narration could not be read, the page is silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovieFrameView</name>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoviePlayerView</name>
    <message>
        <source>Movie player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This movie could not be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NarrationController</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to play your recording!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NarrationRecorder</name>
    <message>
        <source>No microphone was found. Plug one in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound system of this computer is not running, so nothing can be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your device doesn&apos;t support your setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone is busy: another program may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording cannot be saved on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone does not answer: another program may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenInAnotherApplicationActivity</name>
    <message>
        <source>Open in another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to open is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application on this computer could open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened in another application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExporter</name>
    <message>
        <source>The PDF file could not be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickedPictureLoader</name>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a picture. Choose a PNG, JPEG, WebP, BMP or GIF picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture is too large. Choose a picture of at most 100 megapixels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupBackgroundButton</name>
    <message>
        <source>Close panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintActivity</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveredListAlert</name>
    <message>
        <source>The list of authors was missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of authors was damaged and could not be read completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authors found again on this device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An author whose name was lost is called Ǌuthor” with a number; a grown-up can rename it with Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the damaged list was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was damaged and could not be read completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books found again on this device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books whose list of pages was damaged and whose pages were found again on this device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A damaged list was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveCopyActivity</name>
    <message>
        <source>Save a copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailureMessage</name>
    <message>
        <source>Your drawing stays on the screen, and your last change will be saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is full. Free some space; your last stroke will be saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device does not allow a file as large as this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick may not write to its folder on this device; a grown-up can check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not store the page (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveToCameraRollActivity</name>
    <message>
        <source>Save to camera roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a movie or pictures can be saved to the videos or pictures folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The videos folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheetViewController</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>The story store is busy (another Fablewick is using it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story store is in use by %1 (process %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreRemover</name>
    <message>
        <source>Its files cannot be removed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder cannot be removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreReviewUtility</name>
    <message>
        <source>Do you like Fablewick?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-ups: a rating helps other families find Fablewick. It takes a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryAddTextViewController</name>
    <message>
        <source>Add / Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryBookButton</name>
    <message>
        <source>Untitled book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryBookCell</name>
    <message>
        <source>Author without a name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryBookMoviePopoverViewController</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryBookPopoverViewController</name>
    <message>
        <source>Edit Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesCell</name>
    <message>
        <source>Move page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter page text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle of page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover page - no subtitle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesViewController</name>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be duplicated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subtitle could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewController</name>
    <message>
        <source>Narration level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your page could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete everything on the canvas?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewControllerNew_iPhone</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narration level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryChooseColorView</name>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryChooseStickerPopoverViewController</name>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stickers match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCreateAuthorViewController</name>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCreateBookViewController</name>
    <message>
        <source>Book Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryDataManager</name>
    <message>
        <source>Author %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryHomeCell</name>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryHomeViewController</name>
    <message>
        <source>Authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Their books cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryLibraryViewController</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>‹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename/Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Its pages cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book has no page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pictures were successfully saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video was successfully saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryMoviePlayerViewController</name>
    <message>
        <source>Movie player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryObject</name>
    <message>
        <source>It is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryProgressOverlay</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryStickerItem</name>
    <message>
        <source>Sticker: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryTextField</name>
    <message>
        <source>Clear text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryWindow</name>
    <message>
        <source>Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolPageTabs</name>
    <message>
        <source>Tool pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoFrameRenderer</name>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavFormView</name>
    <message>
        <source>Microphone level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
